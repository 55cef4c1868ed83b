#!/usr/bin/env bash
# Makes the Debian package build/quorrin_<version>_amd64.deb: a release build
# in build-package/ with Debian's hardening flags, packed by CPack's DEB
# generator (packaging/linux/CMakeLists.txt). The package's Depends come from
# the libraries the programs link, through dpkg-shlibdeps. Beside it,
# build/SHA256SUMS holds its checksum, as sha256sum writes it.
#
# The same commit gives the same bytes, wherever and whenever it is built:
# the build and CPack take the last commit's time for "now"
# (SOURCE_DATE_EPOCH), and no path of the clone goes into the programs.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/reproducible.sh
. scripts/reproducible.sh

scripts/install-packages.sh cmake ninja-build g++ pkg-config libcli11-dev qt6-base-dev \
  dpkg-dev file python3-polib gettext

# Debian's flags (fortified functions, stack protector, full RELRO, ...),
# without their -O2 and -g: the release build optimises itself, and the
# package's programs are stripped.
export DEB_CXXFLAGS_MAINT_STRIP="-O2 -g" DEB_BUILD_MAINT_OPTIONS=hardening=+all
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags"
cmake --build build-package --parallel "$(nproc)"

rm -rf build-package/deb
# CPack makes the staged folders and the .deb's members with the umask's
# modes, and packs them so: Debian's, whatever the builder's.
(umask 022 && cpack --config build-package/CPackConfig.cmake -B build-package/deb)
debs=(build-package/deb/quorrin_*_amd64.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
  echo "package-linux: CPack made no single package" >&2
  exit 1
fi

mkdir -p build
cp "${debs[0]}" build/
deb=$(basename "${debs[0]}")
(cd build && sha256sum "$deb" > SHA256SUMS)
echo "package-linux: build/$deb, build/SHA256SUMS"
