// SPDX-License-Identifier: MIT
#include "hostframe.h"

#include <gtest/gtest.h>

namespace {

// One parse case: the fields given to HostFrame::parse, whether parsing must succeed, and for a
// valid case the kind, text and session the frame must carry. Invalid rows leave those three
// empty, since they are never compared.
struct FrameRow {
    const char *name;
    QList<QByteArray> fields;
    bool valid;
    HostFrame::Kind kind;
    QByteArray text;
    QByteArray sessionId;
};

// Lets gtest name a failing case by its row name instead of dumping the raw field bytes.
void PrintTo(const FrameRow &row, std::ostream *out)
{
    *out << row.name;
}

class HostFrameParse : public ::testing::TestWithParam<FrameRow>
{
};

} // namespace

TEST_P(HostFrameParse, ReadsEachKindAndWritesItBack)
{
    const FrameRow &row = GetParam();
    const std::optional<HostFrame> frame = HostFrame::parse(row.fields);
    ASSERT_EQ(frame.has_value(), row.valid);
    if (!frame)
        return;
    EXPECT_EQ(frame->kind, row.kind);
    EXPECT_EQ(frame->text, row.text);
    EXPECT_EQ(frame->sessionId, row.sessionId);
    // fields() must give back exactly the list that was parsed, so parsing and writing form a
    // round trip.
    EXPECT_EQ(frame->fields(), row.fields);
}

// An event needs its third field, the session. An event without one, a message with an extra
// field, or an unknown first field each make parse fail.
INSTANTIATE_TEST_SUITE_P(
    Fields, HostFrameParse,
    ::testing::Values(FrameRow{"Document", {"message", "<xml/>"}, true, HostFrame::Kind::Document, "<xml/>", {}},
                      FrameRow{"Chat", {"chat", "hi"}, true, HostFrame::Kind::Chat, "hi", {}},
                      FrameRow{"Event", {"event", ":1 a.txt", "s1"}, true, HostFrame::Kind::Event, ":1 a.txt", "s1"},
                      FrameRow{"EventWithoutSession", {"event", ":1 a.txt"}, false, {}, {}, {}},
                      FrameRow{"DocumentWithExtraField", {"message", "<xml/>", "x"}, false, {}, {}, {}},
                      FrameRow{"UnknownKind", {"presence", "on"}, false, {}, {}, {}}),
    [](const ::testing::TestParamInfo<FrameRow> &info) { return std::string(info.param.name); });
