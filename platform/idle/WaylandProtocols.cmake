# The client code of the two Wayland idle protocols, generated at build time
# from the protocol descriptions the distribution ships.
find_package(PkgConfig REQUIRED)
pkg_check_modules(WaylandClient REQUIRED IMPORTED_TARGET GLOBAL wayland-client)
pkg_get_variable(WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
find_package(PlasmaWaylandProtocols REQUIRED)
find_program(WAYLAND_SCANNER wayland-scanner REQUIRED)

set(idle_protocols
    ext-idle-notify-v1 ${WAYLAND_PROTOCOLS_DIR}/staging/ext-idle-notify/ext-idle-notify-v1.xml
    idle ${PLASMA_WAYLAND_PROTOCOLS_DIR}/idle.xml)
set(generated ${CMAKE_CURRENT_BINARY_DIR}/wayland)
while(idle_protocols)
    list(POP_FRONT idle_protocols name xml)
    add_custom_command(
        OUTPUT ${generated}/${name}-client-protocol.h ${generated}/${name}-protocol.c
        COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
        COMMAND ${WAYLAND_SCANNER} client-header ${xml} ${generated}/${name}-client-protocol.h
        COMMAND ${WAYLAND_SCANNER} private-code ${xml} ${generated}/${name}-protocol.c
        DEPENDS ${xml}
        VERBATIM)
    target_sources(platform_idle_sources PRIVATE ${generated}/${name}-client-protocol.h ${generated}/${name}-protocol.c)
endwhile()
target_include_directories(platform_idle_sources PRIVATE ${generated})
target_link_libraries(platform_idle_sources PRIVATE PkgConfig::WaylandClient)
