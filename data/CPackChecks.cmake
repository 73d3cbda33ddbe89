# Read by cpack before it packages. A Debian package installs into /usr, and
# the private folder's place (lib/<multiarch>/hourwick) is chosen for the
# prefix the build was configured for.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_HOURWICK_INSTALL_PREFIX STREQUAL "/usr")
    message(FATAL_ERROR "A Debian package installs into /usr, but this build was configured for "
        "${CPACK_HOURWICK_INSTALL_PREFIX}: configure it with -DCMAKE_INSTALL_PREFIX=/usr")
endif()
