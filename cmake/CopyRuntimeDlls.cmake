# Puts beside a Windows program the DLLs that it, the modules beside it and
# its plugins load, as their import tables name them (read with the MinGW-w64
# objdump), and each plugin in the folder of its kind beside the program
# (platforms/qwindows.dll from Qt's plugins/platforms/). A DLL found in none
# of the given folders is taken to be the system's. With STRIP, what is
# copied is stripped of its symbols.
#   cmake -DPROGRAM=exe [-DMODULES=dll;...] -DPLUGINS=dll;... -DDIRECTORIES=dir;...
#         -DOBJDUMP=objdump [-DSTRIP=strip] -P CopyRuntimeDlls.cmake
# The same variables may be set before include()-ing it, as an install step does.
# CMake's own file(GET_RUNTIME_DEPENDENCIES) looks for the lowercased names
# (qt6core.dll), which a Linux file system does not find.
cmake_minimum_required(VERSION 3.25)

# Windows compares DLL names regardless of case.
foreach(folder ${DIRECTORIES})
    file(GLOB files ${folder}/*)
    foreach(file ${files})
        get_filename_component(name ${file} NAME)
        string(TOLOWER ${name} name)
        if(name MATCHES "\\.dll$" AND NOT DEFINED "known_${name}")
            set("known_${name}" ${file})
        endif()
    endforeach()
endforeach()

set(dlls)
set(unread ${PROGRAM} ${MODULES} ${PLUGINS})
while(unread)
    list(POP_FRONT unread file)
    execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${dump}")
    foreach(import ${imports})
        string(REPLACE "DLL Name: " "" name "${import}")
        string(TOLOWER ${name} name)
        set(dll "${known_${name}}")
        if(dll AND NOT dll IN_LIST dlls)
            list(APPEND dlls ${dll})
            list(APPEND unread ${dll})
        endif()
    endforeach()
endwhile()

get_filename_component(here ${PROGRAM} DIRECTORY)
set(copies)
foreach(dll ${dlls})
    get_filename_component(name ${dll} NAME)
    file(COPY_FILE ${dll} ${here}/${name} ONLY_IF_DIFFERENT)
    list(APPEND copies ${here}/${name})
endforeach()
foreach(plugin ${PLUGINS})
    get_filename_component(kind ${plugin} DIRECTORY)
    get_filename_component(kind ${kind} NAME)
    get_filename_component(name ${plugin} NAME)
    file(MAKE_DIRECTORY ${here}/${kind})
    file(COPY_FILE ${plugin} ${here}/${kind}/${name} ONLY_IF_DIFFERENT)
    list(APPEND copies ${here}/${kind}/${name})
endforeach()
if(STRIP)
    foreach(copy ${copies})
        execute_process(COMMAND ${STRIP} --strip-unneeded ${copy} COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()
