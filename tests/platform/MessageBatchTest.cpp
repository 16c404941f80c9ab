/*
 * Checks how a message batch treats message boxes raised while files are opened. With several
 * files, plain messages are held and shown as one summary, while questions are asked at once; with
 * one file nothing is held. The callback gets each message together with the source set last.
 */
#include <gtest/gtest.h>

#include "platform/MessageBox.h"
#include "tests/support/TestEnvironment.h"

namespace {

using Seen = std::vector<std::pair<std::string, std::string>>;

TEST(MessageBatchTest, SeveralFilesHoldTheirMessagesButNotTheirQuestions) {
  lvxtest::ClearMessages();
  // This answer is for the question; it is put back to IDOK before the results are compared.
  lvxtest::SetMessageAnswer(IDYES);
  Seen seen;
  {
    CMessageBatch batch(3, [&](const std::string& file, const std::string& text) {
      seen.emplace_back(file, text);
    });
    batch.SetSource("a.md2");
    EXPECT_EQ(AfxMessageBox("first"), IDOK);
    EXPECT_EQ(AfxMessageBox("second"), IDOK);
    batch.SetSource("b.md2");
    EXPECT_EQ(AfxMessageBox("Replace?", MB_YESNO), IDYES);  // answered at once
    batch.SetSource("c.md2");
    AfxMessageBox("third");
    EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{"Replace?"});
    batch.ShowGathered();
    AfxMessageBox("after");  // the batch is over
  }
  lvxtest::SetMessageAnswer(IDOK);
  // b.md2 has no section in the summary because its only message was the question.
  EXPECT_EQ(lvxtest::MessageTexts(),
            (std::vector<std::string>{"Replace?",
                                      "Opening the files gave these messages:\n\n"
                                      "a.md2\n    first\n    second\n\n"
                                      "c.md2\n    third",
                                      "after"}));
  EXPECT_EQ(lvxtest::Messages()[1].type, unsigned{MB_OK | MB_ICONEXCLAMATION});
  // "after" is missing here: once the gathered messages are shown, the callback is no longer told.
  EXPECT_EQ(
      seen,
      (Seen{{"a.md2", "first"}, {"a.md2", "second"}, {"b.md2", "Replace?"}, {"c.md2", "third"}}));
}

TEST(MessageBatchTest, OneFileShowsEachMessageAsItComesAndNothingAtTheEnd) {
  lvxtest::ClearMessages();
  Seen seen;
  {
    CMessageBatch batch(1, [&](const std::string& file, const std::string& text) {
      seen.emplace_back(file, text);
    });
    batch.SetSource("only.md2");
    AfxMessageBox("Not a valid MD2 File");
    EXPECT_EQ(lvxtest::MessageTexts(), std::vector<std::string>{"Not a valid MD2 File"});
    // Nothing was held, so the count below stays at 1.
    batch.ShowGathered();
  }
  EXPECT_EQ(lvxtest::MessageTexts().size(), 1u);
  EXPECT_EQ(seen, (Seen{{"only.md2", "Not a valid MD2 File"}}));
}

}  // namespace
