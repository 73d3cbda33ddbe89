#include "IdleModule_linux.h"
#include "IdleSourceFactory.h"

#include <QDir>
#include <QLibrary>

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
    QLibrary module(QDir(QString::fromStdU16String(moduleDirectory.u16string()))
                        .filePath(QStringLiteral("hourwick_idle")));
    const auto create = reinterpret_cast<IdleModuleEntry>(module.resolve(IdleModuleEntryName));
    std::unique_ptr<IdleSource> source;
    if (create)
        source.reset(create());
    else
        std::fprintf(stderr, "hourwick: the idle module is missing (%s); idle time counts as 0\n",
                     qPrintable(module.errorString()));
    if (!source)
        source = std::make_unique<NoIdleSource>();
    return source;
}
