/*
 * Checks the in-memory clipboard, how a prompt's default answer is chosen, and installing a scoped
 * prompt service. AskPrompt goes to whichever service is installed. TScopedPrompts installs a
 * scripted one for its lifetime, which answers from answers queued with Expect and records each
 * request, and the earlier service is back when the scope ends.
 */
#include "core/services/clipboard_service.h"
#include "core/services/prompt_service.h"
#include "core/services/service_slot.h"
#include "fakes/scripted_prompts.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(MemoryClipboard, AppendJoinsTheProgramsLastTextWithCrLf)
{
    TMemoryClipboard clipboard;
    int changes = 0;
    clipboard.SetChangeHandler([&] { ++changes; });
    EXPECT_FALSE(clipboard.HasText());

    ASSERT_TRUE(clipboard.AppendText(QStringLiteral("一"))); // nothing put yet: stands alone
    ASSERT_TRUE(clipboard.AppendText(QStringLiteral("二")));
    EXPECT_EQ(clipboard.Text(), QStringLiteral("一\r\n二"));

    ASSERT_TRUE(clipboard.PutRtfAndText("{\\rtf1 san}", QStringLiteral("三")));
    ASSERT_TRUE(clipboard.AppendText(QStringLiteral("四"))); // appends to the text half of the RTF
    EXPECT_EQ(clipboard.Text(), QStringLiteral("三\r\n四"));
    // Appending after an RTF put leaves no RTF, only the joined text.
    EXPECT_TRUE(clipboard.Rtf().isEmpty());
    // The handler ran once for each of the four writes, appends included.
    EXPECT_EQ(changes, 4);
}

TEST(Prompts, DefaultAnswerIsTheDefaultButtonOrTheFirstOfTheBox)
{
    struct TCase {
        TPromptButtons Buttons;
        TPromptButton Default;
        TPromptButton Expected;
    };
    // Without a default the box offers, the answer in these rows is the first offered button: Yes
    // before No and Cancel, OK before Cancel, No before Cancel; an empty set answers None.
    const TCase cases[] = {
        {TPromptButton::Yes | TPromptButton::No | TPromptButton::Cancel, TPromptButton::None,
         TPromptButton::Yes},
        {TPromptButton::OK | TPromptButton::Cancel, TPromptButton::None, TPromptButton::OK},
        {TPromptButton::Yes | TPromptButton::No, TPromptButton::No, TPromptButton::No},
        // A default the box does not offer is ignored.
        {TPromptButton::OK, TPromptButton::Cancel, TPromptButton::OK},
        {TPromptButton::No | TPromptButton::Cancel, TPromptButton::None, TPromptButton::No},
        {TPromptButtons(), TPromptButton::None, TPromptButton::None},
    };
    for (const TCase& c : cases) {
        const TPromptRequest request{QStringLiteral("C"), QStringLiteral("T"), c.Buttons, TPromptIcon::None,
                                     c.Default};
        EXPECT_EQ(DefaultAnswer(request), c.Expected) << DescribePrompt(request).toStdString();
        // THeadlessPrompts answers exactly as DefaultAnswer does on every row.
        EXPECT_EQ(THeadlessPrompts().Ask(request), c.Expected);
    }
}

TEST(Services, ScopedServiceInstallsAndRestores)
{
    TPromptService* before = InstalledPrompts();
    {
        // Expect queues the answer the next prompt returns, and Asked records each request the
        // scripted service receives.
        test::TScopedPrompts scripted;
        scripted.Prompts.Expect(TPromptButton::No);
        EXPECT_EQ(AskPrompt(QStringLiteral("Save"), QStringLiteral("Save?"),
                            TPromptButton::Yes | TPromptButton::No),
                  TPromptButton::No);
        ASSERT_EQ(scripted.Prompts.Asked.size(), 1u);
        EXPECT_EQ(scripted.Prompts.Asked[0].Caption, QStringLiteral("Save"));
    }
    // Leaving the scope put back the service that was installed before.
    EXPECT_EQ(InstalledPrompts(), before);
    // Without an installed service the headless default answers.
    EXPECT_EQ(
        AskPrompt(QStringLiteral("Save"), QStringLiteral("Save?"), TPromptButton::Yes | TPromptButton::No),
        TPromptButton::Yes);
}

} // namespace
} // namespace qv
