#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "online/rooms/values.h"

namespace railhead {

class NetworkBehaviour;

/// Who may send a remote call. Whoever held the role a moment ago counts too.
enum class From { Owner, Master, OwnerOrMaster, Anyone };

/// Turns the arguments of a method into values and back.
template <auto Method>
struct RemoteMethod;

template <class Receiver, class... Parameters, void (Receiver::*Method)(Parameters...)>
struct RemoteMethod<Method> {
    /// Its address stands for the method.
    static constexpr char kKey = 0;

    static protocol::List Pack(const std::decay_t<Parameters>&... arguments) {
        return protocol::List{ToValue(arguments)...};
    }

    /// False, with nothing run, unless the values are exactly the method's arguments.
    static bool Invoke(NetworkBehaviour& behaviour, const protocol::List& values) {
        const auto invoke = [&](std::decay_t<Parameters>&... arguments) {
            [[maybe_unused]] auto next = values.begin();
            if (values.size() != sizeof...(arguments)) return false;
            if (!(protocol::Codec<std::decay_t<Parameters>>::Read(*next++, arguments) && ...)) return false;
            (static_cast<Receiver&>(behaviour).*Method)(arguments...);
            return true;
        };
        std::tuple<std::decay_t<Parameters>...> arguments;
        return std::apply(invoke, arguments);
    }
};

/// The remote calls that one behaviour receives.
class CallTable {
public:
    struct Entry {
        const void* key;
        std::string_view name;
        From from;
        bool (*invoke)(NetworkBehaviour&, const protocol::List&);
    };

    /// The method's parameters may be bool, std::uint8_t, int, float, double, std::string, Vec3, Quat, enums,
    /// and vectors or plain structs of these. `name` is a literal: it is what travels.
    template <auto Method>
    void Add(std::string_view name, From from) {
        entries_.push_back({&RemoteMethod<Method>::kKey, name, from, &RemoteMethod<Method>::Invoke});
    }

    const Entry* FindMethod(const void* key) const;
    const Entry* FindName(std::string_view name) const;

private:
    std::vector<Entry> entries_;
};

}  // namespace railhead
