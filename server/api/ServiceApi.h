// The game-service API (version 1): routes each call, checks its credentials and every value
// it carries, and answers from the store. A refused call changes nothing in the store. Safe to
// call from many threads at once: it keeps no state of its own between calls.
#pragma once

#include "api/ApiExchange.h"
#include "api/BoardTable.h"
#include "store/Store.h"

namespace PathwellServer {

class ServiceApi {
public:
    // Answers from `store` (which must outlive the API) with the boards of `boards`.
    ServiceApi(Store& store, BoardTable boards);

    // The answer to `request`. Store failures are logged and answered 500 with a generic text.
    ApiResponse Handle(const ApiRequest& request) const;

    // The sentence a refusal with `status` carries when nothing more precise is known.
    static std::string StatusSentence(int status);

private:
    ApiResponse Route(const ApiRequest& request) const;

    Store& _store;
    BoardTable _boards;
};

}  // namespace PathwellServer
