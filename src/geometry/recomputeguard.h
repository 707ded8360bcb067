#pragma once

#include <QString>
#include <cstdint>

// Guards a main window's page-size computation against runaway re-entry.
// A computation writes the page-size fields, whose change handlers may start
// it again from within; ordinary use nests a run at most a few levels deep.
//
// The counter (rekursiokierrosnumero) is the nesting depth of the runs: each
// run raises it on entry and lowers it when it ends. A run that finds it at
// kRunaway or more sets the page margin to 0, backs the counter off by
// kBackOff and computes once more. Should the runs nest kNestingLimit deep
// (where a real stack could run out) the run reports the overflow instead:
// the window shows overflowMessage and empties the length fields; runs
// started while it does so do nothing.
namespace geometry {

class RecomputeGuard {
public:
    static constexpr std::int64_t kRunaway = 100;
    static constexpr std::int64_t kBackOff = 5;
    static constexpr int kNestingLimit = 200;

    enum class Action {
        Compute,     // compute the page size as usual
        ResetMargin, // write "0" into the page margin, then run again under BackOff
        Overflow,    // show overflowMessage(counter()) and empty the fields
        Skip,        // an overflow is being reported: do nothing
    };

    // One run of the computation, from its start to its end.
    class Run {
    public:
        explicit Run(RecomputeGuard& guard);
        ~Run();
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        Action action() const { return m_action; }

    private:
        RecomputeGuard& m_guard;
        Action m_action;
    };

    // Lowers the counter by kBackOff while the repeated run of a ResetMargin
    // run goes on, and raises it again afterwards, so that the counter is the
    // nesting depth once more when the runs have ended.
    class BackOff {
    public:
        explicit BackOff(RecomputeGuard& guard);
        ~BackOff();
        BackOff(const BackOff&) = delete;
        BackOff& operator=(const BackOff&) = delete;

    private:
        RecomputeGuard& m_guard;
    };

    // The counter shown in the overflow message.
    std::int64_t counter() const { return m_counter; }
    // How many runs are under way, one inside another.
    int nesting() const { return m_nesting; }

private:
    std::int64_t m_counter = 0;
    int m_nesting = 0;
    bool m_reporting = false;
};

// "Please, use sensible values! [" + counter + "]".
QString overflowMessage(std::int64_t counter);

} // namespace geometry
