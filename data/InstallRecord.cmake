# The uninstaller's record of an installation, kept in the program's private
# folder: installed-files names every file the install wrote, installed-folders
# the folders it made, one path a line, relative to the prefix. An install over
# an earlier one adds to that one's record, so that one uninstall removes both.

# CMake keeps the installed files in a list, which splits a path at a semicolon.
if(CMAKE_INSTALL_PREFIX MATCHES ";")
    message(FATAL_ERROR "The list of the installed files would split \"${CMAKE_INSTALL_PREFIX}\" at "
        "its semicolon, and hourwick-uninstall could not remove them: choose a prefix without one")
endif()

# Before the first file: which of the folders named (relative to the prefix)
# are not there yet.
function(hourwick_missing_folders out)
    set(missing "")
    foreach(folder IN LISTS ARGN)
        if(NOT IS_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${folder}")
            list(APPEND missing "${folder}")
        endif()
    endforeach()
    set(${out} "${missing}" PARENT_SCOPE)
endfunction()

function(hourwick_write_record_file path lines)
    list(REMOVE_DUPLICATES lines)
    list(SORT lines)
    list(JOIN lines "\n" text)
    if(lines)
        string(APPEND text "\n")
    endif()
    message(STATUS "Installing: ${path}")
    file(WRITE "${path}" "${text}")
endfunction()

# After the last file: writes the record into record_folder (relative to the
# prefix), from the files this install wrote and the folders it made.
function(hourwick_write_record record_folder)
    set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/")
    set(record "${root}${record_folder}")
    set(files "${record_folder}/installed-files" "${record_folder}/installed-folders")
    string(LENGTH "${root}" root_length)
    foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
        string(FIND "${file}" "${root}" at)
        if(at EQUAL 0)
            string(SUBSTRING "${file}" ${root_length} -1 relative)
            list(APPEND files "${relative}")
        endif()
    endforeach()
    set(folders ${ARGN})
    if(EXISTS "${record}/installed-files" AND EXISTS "${record}/installed-folders")
        file(STRINGS "${record}/installed-files" earlier)
        list(APPEND files ${earlier})
        file(STRINGS "${record}/installed-folders" earlier)
        list(APPEND folders ${earlier})
    endif()
    hourwick_write_record_file("${record}/installed-files" "${files}")
    hourwick_write_record_file("${record}/installed-folders" "${folders}")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${record}/installed-files" "${record}/installed-folders")
    set(CMAKE_INSTALL_MANIFEST_FILES "${CMAKE_INSTALL_MANIFEST_FILES}" PARENT_SCOPE)
endfunction()
