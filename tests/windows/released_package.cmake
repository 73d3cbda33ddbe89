# The installer as version 1.0.0.0 was released: from CPack's own NSIS script,
# which uninstalls the installed version before it installs, with the record
# of the installed folder written and removed by extra commands. Read after
# the Windows build's CPackConfig.cmake.
set(CPACK_GENERATOR NSIS)
set(CPACK_MODULE_PATH "")
set(CPACK_PACKAGE_EXECUTABLES hourwick Hourwick)
set(CPACK_NSIS_INSTALLED_ICON_NAME hourwick.exe)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS
    "SetRegView 64\nWriteRegStr HKLM \"Software\\Hourwick\" \"InstallDir\" \"$INSTDIR\"")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "SetRegView 64\nDeleteRegKey HKLM \"Software\\Hourwick\"")
