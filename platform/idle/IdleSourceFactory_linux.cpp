/*
 * Loads the idle module, calls its entry and takes ownership of the source it makes. A module that
 * cannot be loaded and an entry that returns null both end in NoIdleSource, so callers get a
 * usable object either way.
 */
#include "IdleModule_linux.h"
#include "IdleSourceFactory.h"
#include "ProgramModule.h"

#include <cstdio>

namespace {

class NoIdleSource : public IdleSource
{
public:
    std::uint32_t idleSeconds() override { return 0; }
};

} // namespace

std::unique_ptr<IdleSource> createIdleSource(const std::filesystem::path &moduleDirectory)
{
    QString why;
    const auto create = reinterpret_cast<IdleModuleEntry>(
        ProgramModule::entry(QString::fromStdU16String(moduleDirectory.u16string()),
                             QStringLiteral("hourwick_idle"), IdleModuleEntryName, why));
    std::unique_ptr<IdleSource> source;
    // why is filled by the lookup and printed only when no entry was found.
    if (create)
        source.reset(create());
    else
        std::fprintf(stderr, "hourwick: the idle module is missing (%s); idle time counts as 0\n",
                     qPrintable(why));
    if (!source)
        source = std::make_unique<NoIdleSource>();
    return source;
}
