# The languages the windows speak are the catalogues in po/: LANGUAGE.po each,
# in the order po/LINGUAS (gettext's list of the languages shipped) gives,
# then any catalogue it does not name yet, by name. English, the template's
# own, comes after them. Everything else about a language (the tags that
# choose it, its locale, its named sizes) is in its catalogue's header, read
# by app/make_word_table.py.
#   QUORRIN_CATALOGUES  the catalogues' paths, in that order
#   QUORRIN_LANGUAGES   their names (zh_CN zh_TW ...), then en
# and languages.txt in the build folder, one name a line, for the scripts.
file(GLOB quorrin_found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
list(SORT quorrin_found)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/LINGUAS)
file(STRINGS ${PROJECT_SOURCE_DIR}/po/LINGUAS quorrin_linguas_lines)
set(QUORRIN_CATALOGUES "")
foreach(line IN LISTS quorrin_linguas_lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  separate_arguments(names UNIX_COMMAND "${line}")
  foreach(name IN LISTS names)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/po/${name}.po)
      message(FATAL_ERROR "po/LINGUAS names ${name}, but there is no po/${name}.po")
    endif()
    list(APPEND QUORRIN_CATALOGUES ${PROJECT_SOURCE_DIR}/po/${name}.po)
  endforeach()
endforeach()
foreach(path IN LISTS quorrin_found)
  if(NOT path IN_LIST QUORRIN_CATALOGUES)
    list(APPEND QUORRIN_CATALOGUES ${path})
  endif()
endforeach()
set(QUORRIN_LANGUAGES "")
foreach(path IN LISTS QUORRIN_CATALOGUES)
  get_filename_component(name ${path} NAME_WE)
  list(APPEND QUORRIN_LANGUAGES ${name})
endforeach()
list(APPEND QUORRIN_LANGUAGES en)
list(JOIN QUORRIN_LANGUAGES "\n" quorrin_language_lines)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/languages.txt CONTENT "${quorrin_language_lines}\n")
