# Makes the program file of an older package differ from the build's: bytes
# appended after its image, which Windows does not load, tell the two apart.
file(APPEND "${CPACK_TEMPORARY_DIRECTORY}/hourwick.exe" "an older Hourwick")
