#pragma once

// A prompt service for tests: answers message boxes from a script and records every box.
// Install it with TScopedPrompts; a box that the script did not expect fails the test.

#include "core/services/prompt_service.h"
#include "core/services/service_slot.h"

#include <deque>
#include <gtest/gtest.h>
#include <vector>

namespace qv::test {

class TScriptedPrompts final : public TPromptService {
public:
    // The next box is answered with `answer`.
    void Expect(TPromptButton answer) { fAnswers.push_back(answer); }

    TPromptButton Ask(const TPromptRequest& request) override
    {
        Asked.push_back(request);
        if (fAnswers.empty()) {
            ADD_FAILURE() << "unexpected message box: " << DescribePrompt(request).toStdString();
            return TPromptButton::Cancel;
        }
        const TPromptButton answer = fAnswers.front();
        fAnswers.pop_front();
        EXPECT_TRUE(request.Buttons.testFlag(answer))
            << "the box does not offer the scripted answer: " << DescribePrompt(request).toStdString();
        return answer;
    }

    bool AllAnswered() const { return fAnswers.empty(); }

    std::vector<TPromptRequest> Asked;

private:
    std::deque<TPromptButton> fAnswers;
};

// Installs the scripted prompts for the life of the test.
class TScopedPrompts {
public:
    TScopedPrompts() : fScope(Prompts, InstalledPrompts, SetPrompts) {}
    TScriptedPrompts Prompts;

private:
    TScopedService<TPromptService> fScope;
};

} // namespace qv::test
