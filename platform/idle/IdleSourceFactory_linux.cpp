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
    const bool loaded = module.load();
    const auto create =
        loaded ? reinterpret_cast<IdleModuleEntry>(module.resolve(IdleModuleEntryName)) : nullptr;
    std::unique_ptr<IdleSource> source;
    if (create) {
        source.reset(create());
    } else {
        // The toolkit tells why a file does not load, but not that a symbol is missing.
        const QString why = loaded ? module.fileName() + QStringLiteral(" has no ") +
                                         QLatin1String(IdleModuleEntryName)
                                   : module.errorString();
        std::fprintf(stderr, "hourwick: the idle module is missing (%s); idle time counts as 0\n",
                     qPrintable(why));
    }
    if (!source)
        source = std::make_unique<NoIdleSource>();
    return source;
}
