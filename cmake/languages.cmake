# The languages the windows speak are the catalogues in po/: LANGUAGE.po each,
# in the order po/LINGUAS (gettext's list of the languages shipped) gives,
# then any catalogue it does not name yet, by name; English, the template's
# own, after them. app/make_word_table.py reads them (their order, and from
# each header the tags that choose it, its locales, its named sizes).
#   QUORRIN_CATALOGUES  the catalogues' paths, in that order
#   QUORRIN_LANGUAGES   their names (zh_CN zh_TW ...), then en
# and languages.txt in the build folder, one name a line, for the scripts.
find_program(QUORRIN_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(QUORRIN_PYTHON3 python3 REQUIRED)
# Configured again when a catalogue comes or goes, or LINGUAS changes.
file(GLOB quorrin_found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/po/LINGUAS ${quorrin_found})
execute_process(
  COMMAND ${QUORRIN_PYTHON3} ${PROJECT_SOURCE_DIR}/app/make_word_table.py --languages ${PROJECT_SOURCE_DIR}/po
  OUTPUT_VARIABLE quorrin_language_list ERROR_VARIABLE quorrin_language_error RESULT_VARIABLE quorrin_language_status)
if(quorrin_language_status)
  message(FATAL_ERROR "The languages are read from po/ with polib (Debian's python3-polib, which scripts/setup.sh "
    "installs): ${quorrin_language_error}")
endif()
string(REPLACE "\n" ";" quorrin_language_lines "${quorrin_language_list}")
set(QUORRIN_CATALOGUES "")
set(QUORRIN_LANGUAGES "")
foreach(line IN LISTS quorrin_language_lines)
  if(line STREQUAL "")
    continue()
  endif()
  # NAME LOCALE PATH: the path is the rest of the line, spaces and all.
  if(NOT line MATCHES "^([^ ]+) ([^ ]+) (.+)$")
    message(FATAL_ERROR "make_word_table.py --languages wrote a line it should not: ${line}")
  endif()
  set(name ${CMAKE_MATCH_1})
  set(path ${CMAKE_MATCH_3})
  list(APPEND QUORRIN_LANGUAGES ${name})
  if(NOT name STREQUAL "en")
    list(APPEND QUORRIN_CATALOGUES ${path})
  endif()
endforeach()
list(JOIN QUORRIN_LANGUAGES "\n" quorrin_language_names)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/languages.txt CONTENT "${quorrin_language_names}\n")

# quorrin_translated_file(TARGET desktop|xml TEMPLATE OUTPUT): OUTPUT is
# TEMPLATE (a desktop file, or an AppStream file named *.metainfo.xml.in) with
# one translated line for each of its English texts that a catalogue
# translates, made by gettext's msgfmt (packaging/translate_file.py).
# TARGET, built by default, makes it.
function(quorrin_translated_file target kind template output)
  find_program(QUORRIN_MSGFMT msgfmt REQUIRED)
  add_custom_command(OUTPUT ${output}
    COMMAND ${QUORRIN_PYTHON3} ${PROJECT_SOURCE_DIR}/packaging/translate_file.py ${QUORRIN_MSGFMT} ${kind}
      ${template} ${output} ${QUORRIN_CATALOGUES}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/translate_file.py ${template} ${QUORRIN_CATALOGUES}
    COMMENT "Translating ${output}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
