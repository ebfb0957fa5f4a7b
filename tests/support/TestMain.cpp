/*
 * Runs the tests with the log captured and turns each problem still in it at a test's end into a
 * failure of that test, so a test has to take the problems it expects.
 */
#include "support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

class FailOnUnexpectedLog : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        for (const std::string& problem : Vesk::Testing::TakeProblems()) {
            ADD_FAILURE() << "unexpected in the log: " << problem;
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FailOnUnexpectedLog);
    Vesk::Testing::BeginLogCapture();
    const int status = RUN_ALL_TESTS();
    Vesk::Log::Redirect({});
    return status;
}
