// Chooses and opens the store the server was told to use.
#pragma once

#include "store/Store.h"

#include <memory>
#include <string>

namespace PathwellServer {

// The environment variable that names the store when the command line does not (so a
// PostgreSQL password need not appear in the process list).
inline constexpr const char* STORE_VARIABLE = "PATHWELL_SERVER_STORE";

// Opens `setting`: a "postgresql://" or "postgres://" connection string for PostgreSQL, any
// other text as the path of a SQLite file. `connections` is how many threads may use it at once.
// Throws StoreError when it cannot be opened.
std::unique_ptr<Store> OpenStore(const std::string& setting, size_t connections);

// True when `setting` names a PostgreSQL database.
bool IsPostgresSetting(const std::string& setting);

}  // namespace PathwellServer
