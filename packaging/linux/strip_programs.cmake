# CPack runs this on the staged files before packing them: the programs are
# stripped as Debian strips its own, the compiler's notes (.comment, .note)
# included.
file(GLOB programs "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/*")
if(NOT programs)
  message(FATAL_ERROR "no programs staged to strip")
endif()
foreach(program IN LISTS programs)
  execute_process(
    COMMAND ${CPACK_QUORRIN_STRIP} --remove-section=.comment --remove-section=.note ${program}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
