#include "ControlAddress.h"

namespace {

bool belongsInPath(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

ControlBusAddress controlBusAddress(std::string_view appId)
{
    const std::string id(appId);
    std::string path = "/";
    for (const char c : appId)
        path += c == '.' ? '/' : belongsInPath(c) ? c : '_';
    return {id, path, id + ".Timer", id + ".Error.Refused", id + ".Error.Failed"};
}
