# Run by `cmake --install`: writes the desktop entry for the prefix installed
# into now (which --prefix may have changed since the configure step), so
# that the menu starts the program where it is.
#   HOURWICK_APP_ID        the entry is named after it
#   HOURWICK_BINDIR        the program's folder, relative to the prefix
#   HOURWICK_APPLICATIONS  the entries' folder, relative to the prefix
#   HOURWICK_STAGING       a folder of the build's to write the entry in first
include(${CMAKE_CURRENT_LIST_DIR}/DesktopEntry.cmake)

if(IS_ABSOLUTE "${HOURWICK_BINDIR}")
    set(bindir "${HOURWICK_BINDIR}")
else()
    set(bindir "${CMAKE_INSTALL_PREFIX}/${HOURWICK_BINDIR}")
endif()
hourwick_desktop_exec(HOURWICK_EXEC "${bindir}/hourwick")
# A folder of this install's own, so that installs into two prefixes at once
# do not share a file.
string(RANDOM LENGTH 12 run)
set(staging "${HOURWICK_STAGING}/installing-${run}")
configure_file("${CMAKE_CURRENT_LIST_DIR}/hourwick.desktop.in"
    "${staging}/${HOURWICK_APP_ID}.desktop" @ONLY)
file(INSTALL "${staging}/${HOURWICK_APP_ID}.desktop"
    DESTINATION "${CMAKE_INSTALL_PREFIX}/${HOURWICK_APPLICATIONS}")
file(REMOVE_RECURSE "${staging}")
