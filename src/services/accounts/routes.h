#pragma once

#include <functional>
#include <map>

#include "base/record.h"
#include "services/accounts/request_context.h"

namespace railhead::services {

/// An operation, from JSON to JSON.
struct Route {
    enum class Kind {
        Open,   ///< Needs no ticket, and may write.
        Read,   ///< Needs a ticket.
        Write,  ///< Needs a ticket, and may write.
    };

    Kind kind = Kind::Read;
    std::function<Outcome<Json>(RequestContext&, const Json&)> run;
};

/// The operations by their paths.
class Routes {
public:
    template <class Request>
    using Operation = Outcome<typename Request::Answer> (*)(RequestContext&, const Request&);

    template <class Request>
    void Add(Route::Kind kind, Operation<Request> operation, std::string_view path = Request::kPath) {
        const auto run = [operation](RequestContext& context, const Json& body) -> Outcome<Json> {
            Request request;
            if (!FromJson(body, request)) return InvalidInput("A member of the request has the wrong type");
            const auto outcome = operation(context, request);
            if (const auto* error = std::get_if<api::Error>(&outcome)) return *error;
            return ToJson(std::get<0>(outcome));
        };
        routes_.emplace(path, Route{kind, run});
    }

    const Route* Find(std::string_view path) const {
        const auto found = routes_.find(path);
        return found == routes_.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string_view, Route> routes_;
};

// One for each file in operations/.
void AddFriendRoutes(Routes& routes);
void AddLoginRoutes(Routes& routes);
void AddMailRoutes(Routes& routes);
void AddProfileRoutes(Routes& routes);
void AddRecordRoutes(Routes& routes);
void AddShopRoutes(Routes& routes);
void AddStatisticRoutes(Routes& routes);

}  // namespace railhead::services
