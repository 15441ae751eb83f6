# Runs at install time, when the prefix is known: writes the launcher entry
# with the installed program's full path in its Exec key and installs it.
# Expects ENTRY_TEMPLATE, ENTRY_WORK_FILE, BINDIR and DATADIR.
foreach(dir IN ITEMS BINDIR DATADIR)
  if(IS_ABSOLUTE "${${dir}}")
    set(full_${dir} "${${dir}}")
  else()
    set(full_${dir} "${CMAKE_INSTALL_PREFIX}/${${dir}}")
  endif()
endforeach()

# The path as one argument of Exec: quoted only when it holds a space or a
# reserved character (inside the quotes ", `, $ and \ take a backslash), a
# percent sign doubled, then the escapes of a string value (\ twice).
string(REPLACE "%" "%%" exec_program "${full_BINDIR}/vqn-app")
if(exec_program MATCHES "[] \t\n\"'\\><~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec_program "${exec_program}")
  set(exec_program "\"${exec_program}\"")
endif()
string(REPLACE "\\" "\\\\" VQN_EXEC_PROGRAM "${exec_program}")

configure_file("${ENTRY_TEMPLATE}" "${ENTRY_WORK_FILE}" @ONLY)
file(INSTALL "${ENTRY_WORK_FILE}" DESTINATION "${full_DATADIR}/applications")
