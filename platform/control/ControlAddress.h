#pragma once

#include <string>
#include <string_view>

// Where the running copy's D-Bus service is found, from the application id.
struct ControlBusAddress
{
    // The id itself.
    std::string service;
    // "/" and the id with its dots as slashes; a character an object path
    // cannot hold becomes "_".
    std::string path;
    // The id followed by ".Timer".
    std::string interface;
    // The errors a command is answered with: the id followed by
    // ".Error.Refused" or ".Error.Failed".
    std::string refusedError;
    std::string failedError;
};

ControlBusAddress controlBusAddress(std::string_view appId);
