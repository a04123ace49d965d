# Run as a script (cmake -P) by the build: fails when a source file under one
# of FOLDERS (a comma-separated list of folders below SOURCE_ROOT) includes a
# header from one of FORBIDDEN (a comma-separated list as well). A folder
# written "name/." stands for the files in it alone, not in its subfolders.
# A lower layer that reached up would be rebuilt by every header change up
# there and could not be used without it.
string(REPLACE "," ";" FOLDERS "${FOLDERS}")
string(REPLACE "," "|" forbidden_pattern "${FORBIDDEN}")
foreach(folder ${FOLDERS})
  if(folder MATCHES "/\\.$")
    file(GLOB sources "${SOURCE_ROOT}/${folder}/*.h" "${SOURCE_ROOT}/${folder}/*.cpp")
  else()
    file(GLOB_RECURSE sources "${SOURCE_ROOT}/${folder}/*.h" "${SOURCE_ROOT}/${folder}/*.cpp")
  endif()
  foreach(source ${sources})
    file(STRINGS "${source}" offending REGEX "^[ \t]*#[ \t]*include[ \t]*\"(${forbidden_pattern})/")
    if(offending)
      file(RELATIVE_PATH shown "${SOURCE_ROOT}" "${source}")
      list(APPEND offenders "  src/${shown}: ${offending}")
    endif()
  endforeach()
endforeach()
if(offenders)
  string(REPLACE "," ", " shown_forbidden "${FORBIDDEN}")
  list(JOIN offenders "\n" report)
  message(FATAL_ERROR "These files include from ${shown_forbidden}, which their layer must not reach:\n${report}")
endif()
