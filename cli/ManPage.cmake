# Writes the manual page velomat-cli.1 with help2man from the program's own --help and
# --version, adding the help of each subcommand as a section of its own.
#   cmake -DHELP2MAN=<help2man> -DPROGRAM=<velomat-cli> -DOUTPUT=<page> -P ManPage.cmake

set(include "")
foreach(command table solve)
  execute_process(COMMAND "${PROGRAM}" ${command} --help
                  OUTPUT_VARIABLE help RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${command} --help failed: ${result}")
  endif()
  # As literal text in roff: backslashes escaped, no line taken for a request.
  string(REPLACE "\\" "\\e" help "${help}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
  string(TOUPPER "${command}" name)
  string(APPEND include "[${name} SUBCOMMAND]\n.nf\n${help}\n.fi\n")
endforeach()
file(WRITE "${OUTPUT}.h2m" "${include}")

execute_process(
  COMMAND "${HELP2MAN}" --no-info --section=1
          "--name=exact motion solvers and batch tables from the command line"
          "--include=${OUTPUT}.h2m" "--output=${OUTPUT}" "${PROGRAM}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "help2man failed: ${result}")
endif()
