# Build step behind the target velomat_help (see Help.cmake), run as
#   cmake -DSOURCE_DIR=docs/help -DWORK_DIR=<scratch> -DOUTPUT=<path of Velomat.chm>
#         -DCHMCMD=<chmcmd> [-DICONV=<iconv>] -P CompileHelp.cmake
#
# The pages are UTF-8 and say so in their heading, which every CHM viewer honours. The table
# of contents, the index and the project's title have no such heading: viewers read them in
# the code page of the help file's language, Chinese (PRC), so they are converted to GB18030
# (a superset of that code page) before compiling.

foreach(var SOURCE_DIR WORK_DIR OUTPUT CHMCMD)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CompileHelp.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(GLOB sources "${SOURCE_DIR}/*")
file(COPY ${sources} DESTINATION "${WORK_DIR}")

if(ICONV)
  foreach(name Velomat.hhp Velomat.hhc Velomat.hhk)
    execute_process(
      COMMAND "${ICONV}" -f UTF-8 -t GB18030 "${SOURCE_DIR}/${name}"
      OUTPUT_FILE "${WORK_DIR}/${name}"
      RESULT_VARIABLE converted)
    if(NOT converted EQUAL 0)
      message(FATAL_ERROR "cannot convert ${name} to GB18030")
    endif()
  endforeach()
else()
  message(WARNING "iconv not found: the contents of Velomat.chm stay UTF-8, and viewers may "
                  "show their Chinese titles garbled")
endif()

execute_process(
  COMMAND "${CHMCMD}" --no-html-scan Velomat.hhp
  WORKING_DIRECTORY "${WORK_DIR}"
  RESULT_VARIABLE compiled
  OUTPUT_VARIABLE log
  ERROR_VARIABLE log)
if(NOT compiled EQUAL 0 OR NOT EXISTS "${WORK_DIR}/Velomat.chm" OR log MATCHES "Error|error")
  message(FATAL_ERROR "chmcmd failed on ${SOURCE_DIR}/Velomat.hhp:\n${log}")
endif()

# chmcmd leaves out, with a mere warning, a page it cannot find. The names in a CHM's
# directory are stored uncompressed, so every page listed in the project must appear there.
file(STRINGS "${SOURCE_DIR}/Velomat.hhp" listed REGEX "^[^=]+\\.(html|css|png)$")
file(READ "${WORK_DIR}/Velomat.chm" compiled_hex HEX)
foreach(page ${listed})
  string(HEX "/${page}" page_hex)
  string(FIND "${compiled_hex}" "${page_hex}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "Velomat.chm lacks ${page}:\n${log}")
  endif()
endforeach()

file(COPY_FILE "${WORK_DIR}/Velomat.chm" "${OUTPUT}")
