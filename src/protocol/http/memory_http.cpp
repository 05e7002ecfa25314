/*
 * Simulates HTTP between clients and one handler, with delays and losses drawn from a seeded
 * generator. Send creates an Exchange that the client owns and the shared State only watches;
 * Advance moves it along its stages, calling the handler on arrival; Poll runs the callbacks of
 * those that have ended. Nothing is locked, so all calls belong on one thread.
 */
#include "protocol/http/memory_http.h"

#include <algorithm>
#include <list>
#include <random>
#include <vector>

namespace railhead::protocol {
namespace {

/// One request on its way to the server, or its result on the way back.
struct Exchange {
    // Going leads to Returning, or to Lost when the answer vanishes. A lost exchange stays open
    // until its deadline, as the client can't know.
    enum class Stage { Going, Returning, Lost, Ended };

    HttpRequest request;
    // Shared with whoever called Connect and read anew at each step, so a change also affects
    // requests under way. Only a `due` already drawn stays.
    std::shared_ptr<const HttpFaults> faults;
    Time due{};
    Time deadline{};
    Stage stage = Stage::Going;
    HttpResult result;
};

}  // namespace

struct MemoryHttp::State {
    std::mt19937_64 random;
    Time now{};
    HttpHandler handler;
    /// The clients own the exchanges, so a client that is destroyed takes its requests with it.
    std::vector<std::weak_ptr<Exchange>> underWay;

    // Scales 64 random bits to the range from 0 to 1: 2^63 gives 0.5. A share of 0 never strikes,
    // since no draw is below it.
    double Draw() { return static_cast<double>(random()) / 0x1p64; }

    // With delay 20, jitter 10 and a draw of 0.5, the arrival is at now + 25.
    Time Arrival(const HttpFaults& faults) {
        return now + faults.delay + std::chrono::duration_cast<Time>(faults.jitter * Draw());
    }

    void Deliver(Exchange& exchange) {
        const HttpFaults& faults = *exchange.faults;
        // Set before the outcome is known, so a failure also takes the way back before the client
        // hears of it.
        exchange.stage = Exchange::Stage::Returning;
        exchange.due = Arrival(faults);
        if (!handler || Draw() < faults.failure) {
            exchange.result = {HttpFailure::Unreachable, "Cannot reach the server"};
            return;
        }
        exchange.result.response = handler(exchange.request);
        if (Draw() < faults.lostAnswer) exchange.stage = Exchange::Stage::Lost;
    }

    void Move(Exchange& exchange) {
        const auto arrives = [&](Exchange::Stage stage) {
            return exchange.stage == stage && exchange.due <= now && !exchange.faults->cut;
        };
        // Two checks in a row, so without delay one Advance brings the request there and the
        // answer back. An answer due by now also wins over a deadline that has passed.
        if (arrives(Exchange::Stage::Going)) Deliver(exchange);
        if (arrives(Exchange::Stage::Returning)) {
            exchange.stage = Exchange::Stage::Ended;
        } else if (now >= exchange.deadline) {
            // Replaces the handler's response if the answer was lost or is still on its way.
            exchange.result = {HttpFailure::NoAnswer, "No answer from the server"};
            exchange.stage = Exchange::Stage::Ended;
        }
    }
};

class MemoryHttp::Client : public HttpClient {
public:
    Client(std::shared_ptr<State> network, std::string peer, std::shared_ptr<const HttpFaults> faults)
        : network_(std::move(network)), peer_(std::move(peer)), faults_(std::move(faults)) {}

    void Send(HttpRequest request, Callback done) override {
        request.peer = peer_;
        auto exchange = std::make_shared<Exchange>(Exchange{.request = std::move(request),
                                                            .faults = faults_,
                                                            .due = network_->Arrival(*faults_),
                                                            .deadline = network_->now + kDefaultTimeout});
        // Before the next line, which moves `exchange` away.
        network_->underWay.push_back(exchange);
        open_.push_back({std::move(exchange), std::move(done)});
    }

    void Poll() override {
        // Ended requests leave `open_` before any callback runs, so a callback may call Send.
        // `next` steps on first, because splice takes the node into the other list.
        std::list<Open> ended;
        for (auto next = open_.begin(); next != open_.end();) {
            const auto open = next++;
            if (open->exchange->stage == Exchange::Stage::Ended) ended.splice(ended.end(), open_, open);
        }
        for (const Open& open : ended) open.done(open.exchange->result);
    }

private:
    struct Open {
        std::shared_ptr<Exchange> exchange;
        Callback done;
    };

    std::shared_ptr<State> network_;
    std::string peer_;
    std::shared_ptr<const HttpFaults> faults_;
    std::list<Open> open_;
};

MemoryHttp::MemoryHttp(std::uint64_t seed) : state_(std::make_shared<State>()) {
    state_->random.seed(seed);
}

MemoryHttp::~MemoryHttp() = default;

void MemoryHttp::Serve(HttpHandler handler) {
    state_->handler = std::move(handler);
}

std::unique_ptr<HttpClient> MemoryHttp::Connect(std::string peer, std::shared_ptr<const HttpFaults> faults) {
    if (!faults) faults = std::make_shared<HttpFaults>();
    return std::make_unique<Client>(state_, std::move(peer), std::move(faults));
}

void MemoryHttp::Advance(Time now) {
    state_->now = now;
    // The list is emptied first, so requests that a handler sends meanwhile join the new one and
    // wait for the next Advance.
    for (const auto& entry : std::exchange(state_->underWay, {})) {
        const auto exchange = entry.lock();
        if (!exchange) continue;
        state_->Move(*exchange);
        if (exchange->stage != Exchange::Stage::Ended) state_->underWay.push_back(exchange);
    }
}

}  // namespace railhead::protocol
