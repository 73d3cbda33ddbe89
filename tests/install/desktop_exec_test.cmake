# The Exec value of the desktop entry for a program path: cmake -P this file.
include(${CMAKE_CURRENT_LIST_DIR}/../../data/DesktopEntry.cmake)

# Pairs of a path and the value its entry must hold.
set(cases
    "/usr/bin/hourwick" "/usr/bin/hourwick"
    "/home/ann/.local/bin/hourwick" "/home/ann/.local/bin/hourwick"
    "/opt/a=b,c+d@e:f/hourwick" "/opt/a=b,c+d@e:f/hourwick"
    "/home/ann/Облік часу/bin/hourwick" "\"/home/ann/Облік часу/bin/hourwick\""
    "/opt/Облік/bin/hourwick" "/opt/Облік/bin/hourwick"
    "/opt/it's/hourwick" "\"/opt/it's/hourwick\""
    "/opt/a&b|c<d>e/hourwick" "\"/opt/a&b|c<d>e/hourwick\""
    "/opt/~x/#1/(2)/*?/hourwick" "\"/opt/~x/#1/(2)/*?/hourwick\""
    "/opt/$HOME/hourwick" "\"/opt/\\\\$HOME/hourwick\""
    "/opt/say \"hi\"/hourwick" "\"/opt/say \\\\\"hi\\\\\"/hourwick\""
    "/opt/`x`/hourwick" "\"/opt/\\\\`x\\\\`/hourwick\""
    "/opt/a\\b/hourwick" "\"/opt/a\\\\\\\\b/hourwick\""
    "/opt/100%/hourwick" "/opt/100%%/hourwick"
    "/opt/100% sure/hourwick" "\"/opt/100%% sure/hourwick\""
    "/opt/a\tb/hourwick" "\"/opt/a\\tb/hourwick\""
    "/opt/a\nb/hourwick" "\"/opt/a\\nb/hourwick\""
    "/opt/a\rb/hourwick" "/opt/a\\rb/hourwick")

set(failures 0)
list(LENGTH cases count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET cases ${i} path)
    list(GET cases ${j} expected)
    hourwick_desktop_exec(exec "${path}")
    if(NOT exec STREQUAL expected)
        message(SEND_ERROR "${path}: Exec=${exec}, expected Exec=${expected}")
        math(EXPR failures "${failures} + 1")
    endif()
endforeach()
if(failures EQUAL 0)
    message(STATUS "desktop entry Exec test passed")
endif()
