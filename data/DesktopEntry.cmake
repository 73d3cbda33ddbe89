# The value of a desktop entry's Exec key that starts the program at `path`
# with no arguments. A path with a blank or another character the launchers
# give a meaning to is put in double quotes, with \ " ` $ escaped inside
# them; a literal % is written twice (it starts a field code); and the value
# is then escaped as every string of the entry is, \ doubled and control
# characters written as \n \t \r.
function(hourwick_desktop_exec out path)
    set(exec "${path}")
    if(exec MATCHES "[ \t\n\"'\\\\><~|&;$*?#()`]")
        foreach(special "\\" "\"" "`" "$")
            string(REPLACE "${special}" "\\${special}" exec "${exec}")
        endforeach()
        set(exec "\"${exec}\"")
    endif()
    string(REPLACE "%" "%%" exec "${exec}")
    string(REPLACE "\\" "\\\\" exec "${exec}")
    string(REPLACE "\n" "\\n" exec "${exec}")
    string(REPLACE "\t" "\\t" exec "${exec}")
    string(REPLACE "\r" "\\r" exec "${exec}")
    set(${out} "${exec}" PARENT_SCOPE)
endfunction()
