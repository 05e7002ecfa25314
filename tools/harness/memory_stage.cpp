/*
 * Runs a host and its clients' connections over an in-memory network, on a clock that moves only
 * when Advance is called. Each Advance brings the network and HTTP up to the new time, then steps
 * the host until it has nothing left to do. The host can be killed and started again, while the
 * account store lives as long as the stage.
 */
#include <stdexcept>

#include "harness/stage.h"
#include "protocol/transport/memory_network.h"

namespace railhead::harness {
namespace {

using namespace protocol;

class MemoryStage final : public Stage {
public:
    explicit MemoryStage(StageSettings settings)
        : settings_(std::move(settings)),
          logger_("host", settings_.logSink),
          entropy_(SeededEntropy(settings_.seed)),
          network_(settings_.seed),
          http_(settings_.seed) {}

    Time Now() const override { return now_; }
    UtcTime Date() const override {
        return settings_.epoch + std::chrono::floor<std::chrono::milliseconds>(now_);
    }
    // Moves the calendar alone: now_ stays put, so timers that run on Now() do not fire.
    void SkipCalendar(std::chrono::seconds time) override { settings_.epoch += time; }

    void Advance(Time frame) override {
        now_ += frame;
        const LogScope scope(logger_);
        // Copied anew each frame, so that a change to a line's faults reaches its HTTP side too.
        for (const ClientLine& line : lines_) {
            line.http->delay = line.faults->delay;
            line.http->jitter = line.faults->jitter;
            line.http->cut = line.faults->cut;
        }
        network_.Advance(now_);
        http_.Advance(now_);
        while (host_ && host_->Step(now_ - hostStart_)) continue;
    }

    std::unique_ptr<Dialer> MakeDialer(const ClientLine& line) override {
        lines_.push_back(line);
        const auto dial = [this, faults = line.faults](std::uint16_t) { return network_.Dial(faults); };
        return std::make_unique<Dialer>(http_.Connect(line.name, line.http), dial, entropy_);
    }

    void StartHost() override {
        const LogScope scope(logger_);
        const auto calendar = [this] { return std::chrono::floor<std::chrono::seconds>(Date()); };
        // As a real host seeds itself afresh at every start, so that no room is named as one before it was;
        // the first start keeps the cluster's seed.
        settings_.host.rooms.seed = settings_.seed ^ (0x9e37'79b9'7f4a'7c15ull * starts_++);
        endpoint_ = network_.Listen();
        host_ = std::make_unique<services::Host>(
            settings_.host, services::HostSurroundings{*store_, *endpoint_, 0, calendar, entropy_});
        // The host counts time from its own start: started at 5 s, it is stepped with 2 s when
        // now_ is 7 s.
        hostStart_ = now_;
        http_.Serve([this](const HttpRequest& request) { return Answer(request); });
    }

    void KillHost() override {
        // The handler goes first, since Answer dereferences host_; the host goes before the
        // endpoint it was given by reference.
        http_.Serve({});
        host_.reset();
        endpoint_.reset();
    }

    services::Host& GetHost() override {
        if (!host_) throw std::logic_error("The host is down");
        return *host_;
    }

    services::AccountStore& Store() override { return *store_; }
    std::uint64_t Digest() const override { return network_.Digest(); }

private:
    HttpResponse Answer(const HttpRequest& request) {
        HttpResponse response = host_->Answer(request);
        // Requests and replies enter the network's digest in this fixed order, so a run that
        // differs only in its HTTP bodies can show in Digest().
        network_.Witness(AsBytes(request.path));
        network_.Witness(AsBytes(request.body));
        network_.Witness(AsBytes(response.body));
        return response;
    }

    // Declared first, because the members below are initialised from it.
    StageSettings settings_;
    Logger logger_;
    Entropy entropy_;
    Time now_{};
    Time hostStart_{};
    std::uint64_t starts_ = 0;
    MemoryNetwork network_;
    MemoryHttp http_;
    std::vector<ClientLine> lines_;
    // Declared before host_, and so destroyed after it; KillHost leaves it alone, which keeps
    // accounts across restarts.
    std::unique_ptr<services::AccountStore> store_ = services::OpenMemoryAccountStore();
    std::unique_ptr<Endpoint> endpoint_;
    std::unique_ptr<services::Host> host_;
};

}  // namespace

std::unique_ptr<Stage> MakeMemoryStage(StageSettings settings) {
    return std::make_unique<MemoryStage>(std::move(settings));
}

}  // namespace railhead::harness
