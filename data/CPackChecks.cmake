# Read by cpack before it packages. The program finds its user's folder by
# the folder it was built to run from, so a Debian package needs a build
# configured for /usr.
if(CPACK_GENERATOR STREQUAL "DEB" AND NOT CPACK_HOURWICK_INSTALL_PREFIX STREQUAL "/usr")
    message(FATAL_ERROR "A Debian package installs into /usr, but this build was configured for "
        "${CPACK_HOURWICK_INSTALL_PREFIX}: configure it with -DCMAKE_INSTALL_PREFIX=/usr")
endif()
