#pragma once

#include <string>
#include <string_view>

// The channel to the running copy on Windows: a named pipe that only this
// user's copy in this logon session listens on.
namespace LocalChannel {

// The pipe's name: the application id, the user's SID and the number of the
// logon session, so that copies of other users and of other sessions never
// meet. Empty when the user's SID cannot be read.
std::string name(std::string_view appId);

// True when the process at the other end of a connected pipe runs as this
// user, so that a pipe of that name made first by another user is never
// talked to.
bool servedByThisUser(void *pipe);

} // namespace LocalChannel
