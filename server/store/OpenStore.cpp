// The store setting: a URL scheme picks PostgreSQL, anything else is a SQLite file.
#include "store/OpenStore.h"

#include "store/PostgresStore.h"
#include "store/SqliteStore.h"

namespace PathwellServer {

bool IsPostgresSetting(const std::string& setting) {
    return setting.starts_with("postgresql://") || setting.starts_with("postgres://");
}

std::unique_ptr<Store> OpenStore(const std::string& setting, size_t connections) {
    if (IsPostgresSetting(setting)) return std::make_unique<PostgresStore>(setting, connections);
    return std::make_unique<SqliteStore>(setting, connections);
}

}  // namespace PathwellServer
