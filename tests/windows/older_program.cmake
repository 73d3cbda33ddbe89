# Makes an older package differ from the build's: bytes appended after the
# program file's image, which Windows does not load, tell the two program
# files apart, and the older one has no Windows style plugin, a file the
# newer adds.
file(APPEND "${CPACK_TEMPORARY_DIRECTORY}/hourwick.exe" "an older Hourwick")
file(REMOVE_RECURSE "${CPACK_TEMPORARY_DIRECTORY}/styles")
