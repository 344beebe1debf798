# The help file Velomat.chm, compiled from the pages in docs/help by chmcmd (Debian package
# fp-utils). It is written beside the built program, where the Help menu looks for it, so the
# menu works from a build folder as well as from an installed copy. Without chmcmd the build
# goes on without the help file and says so.
#
# Sets VELOMAT_HELP_FILE to the compiled file, or to the empty text when it is not built.

find_program(VELOMAT_CHMCMD chmcmd DOC "CHM compiler (Debian package fp-utils)")
find_program(VELOMAT_ICONV iconv DOC "character set converter for the help contents")

set(VELOMAT_HELP_FILE "")
if(NOT VELOMAT_CHMCMD)
  message(WARNING "chmcmd not found (Debian package fp-utils): the help file Velomat.chm "
                  "is not built, and the program's Help menu will report it missing.")
  return()
endif()

file(GLOB velomat_help_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/help/*)
get_target_property(velomat_program_dir velomat RUNTIME_OUTPUT_DIRECTORY)
if(NOT velomat_program_dir)
  get_target_property(velomat_program_dir velomat BINARY_DIR)
endif()
set(VELOMAT_HELP_FILE ${velomat_program_dir}/Velomat.chm)

add_custom_command(
  OUTPUT ${VELOMAT_HELP_FILE}
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/docs/help
          -DWORK_DIR=${CMAKE_BINARY_DIR}/help -DOUTPUT=${VELOMAT_HELP_FILE}
          -DCHMCMD=${VELOMAT_CHMCMD} -DICONV=${VELOMAT_ICONV}
          -P ${CMAKE_CURRENT_LIST_DIR}/CompileHelp.cmake
  DEPENDS ${velomat_help_sources} ${CMAKE_CURRENT_LIST_DIR}/CompileHelp.cmake
  COMMENT "Compiling the help file Velomat.chm"
  VERBATIM)
add_custom_target(velomat_help ALL DEPENDS ${VELOMAT_HELP_FILE})
message(STATUS "Help file: ${VELOMAT_HELP_FILE} (compiled with ${VELOMAT_CHMCMD})")
