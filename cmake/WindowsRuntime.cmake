# The folders that hold the DLLs a Windows program of this build may load:
# Qt's, and those of the compiler's run-time DLLs that Qt's DLLs load
# (libstdc++-6.dll, libgcc_s_seh-1.dll, libwinpthread-1.dll).
function(hourwick_windows_runtime_folders out)
    set(folders $<TARGET_FILE_DIR:Qt6::Core>)
    foreach(dll libstdc++-6.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
            OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
        get_filename_component(folder ${path} DIRECTORY)
        list(APPEND folders ${folder})
    endforeach()
    set(${out} ${folders} PARENT_SCOPE)
endfunction()
