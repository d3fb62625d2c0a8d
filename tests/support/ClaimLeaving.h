#pragma once

#include <map>
#include <string>

#include "support/Holdings.h"
#include "support/MenuTest.h"

namespace vantorel {

/// A table of claims, each left at each of its moments by back or by a kill. `Family` is the menu's own test; the
/// fixture says how a claim of its table begins (the holdings just before the tap) and how the player goes on after.
template <class Family, class Claim>
class LeavingAClaim : public Family, public testing::WithParamInterface<Leaving> {
protected:
    virtual Holdings Begin(const Claim& claim) = 0;
    virtual void Finish(const Claim& claim) = 0;

    /// Leaves the claim at the moment of the test's parameter and goes on: it must end as it does uninterrupted.
    Holdings LeaveAndGoOn(const Claim& claim) {
        const Holdings& expected = Uninterrupted(claim);
        const Holdings before = Begin(claim);
        this->WaitFor(claim.moments.at(this->GetParam().moment));
        this->LeaveBy(this->GetParam().how);
        Finish(claim);
        Holdings after = Holdings::Now();
        EXPECT_EQ(after, expected);
        claim.gives(before, after);
        return after;
    }

    /// Nothing more comes of another launch, or of another tap.
    void ExpectNothingMoreAfterRelaunch(const Claim& claim, const Holdings& after) {
        this->KillAndRelaunch();
        Finish(claim);
        EXPECT_EQ(Holdings::Now(), after);
        EXPECT_EQ(Holdings::Now().collected, after.collected);
    }

private:
    /// What the claim leaves when nothing interrupts it; the same for every way of leaving it, so played once.
    const Holdings& Uninterrupted(const Claim& claim) {
        static std::map<std::string, Holdings> references;
        if (!references.contains(claim.name)) {
            const Holdings before = Begin(claim);
            this->WaitFor(claim.moments.back());
            Finish(claim);
            const Holdings after = Holdings::Now();
            claim.gives(before, after);
            references[claim.name] = after;
            this->ForgetSave();
        }
        return references.at(claim.name);
    }
};

}  // namespace vantorel
