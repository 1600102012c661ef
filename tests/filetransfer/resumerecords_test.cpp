// SPDX-License-Identifier: MIT
#include "resumerecords.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

using Record = ResumeRecords::Record;

// Each test gets its own temporary folder, with the journal file inside it.
class ResumeRecordsTest : public ::testing::Test
{
protected:
    QString journal() const { return dir.path() + QStringLiteral("/partials.dat"); }
    void writeJournal(const QByteArray &bytes)
    {
        QFile file(journal());
        // A failed ASSERT in a void helper returns only from the helper, so the calling test goes
        // on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray readJournal() const
    {
        QFile file(journal());
        // A journal that is missing reads as no bytes.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // What a host started afresh reads.
    std::vector<Record> reread() const
    {
        // A new instance reads only from disk, so it shows what was persisted, not what one
        // instance holds in memory.
        ResumeRecords fresh;
        fresh.setFile(journal());
        return fresh.records();
    }

    QTemporaryDir dir;
};

TEST_F(ResumeRecordsTest, WhatIsRecordedSurvivesARestartUntilItsTransferEnds)
{
    ResumeRecords records;
    records.setFile(journal());
    const std::string folder = "\\home\\me\\in\\";
    // The fields are partner, target folder, relative path and session, in the order isRecorded
    // and forgetSession use them.
    records.record({"100", folder, "a.txt", "s1"});
    records.record({"100", folder, "sub\\b.bin", "s1"});
    records.record({"200", folder, "c.txt", "s2"});
    // A target may also be a single file path.
    records.record({"100", "\\home\\me\\one.pdf", "report.pdf", "s3"});

    EXPECT_TRUE(records.isRecorded("100", folder, "a.txt"));
    EXPECT_FALSE(records.isRecorded("200", folder, "a.txt")) << "another partner's file";
    EXPECT_FALSE(records.isRecorded("100", "\\home\\me\\other\\", "a.txt")) << "another target";
    EXPECT_EQ(reread().size(), 4u);

    // Another partner writing the same name takes it over.
    records.record({"200", folder, "a.txt", "s4"});
    // The same target and relative path recorded for partner 200 replaces partner 100's record.
    EXPECT_FALSE(records.isRecorded("100", folder, "a.txt"));
    // After this forget, forgetSession("s1") removes only sub\b.bin, because a.txt now belongs to
    // s4. That leaves 200's a.txt and report.pdf: 2 records.
    records.forget(folder, "c.txt");
    records.forgetSession("s1");

    const std::vector<Record> left = reread();
    ASSERT_EQ(left.size(), 2u);
    // The file and the instance's memory must agree.
    EXPECT_EQ(left, records.records());
    ResumeRecords fresh;
    fresh.setFile(journal());
    EXPECT_TRUE(fresh.isRecorded("200", folder, "a.txt"));
    EXPECT_TRUE(fresh.isRecorded("100", "\\home\\me\\one.pdf", "report.pdf"));
    EXPECT_FALSE(fresh.isRecorded("100", folder, "sub\\b.bin"));
}

TEST_F(ResumeRecordsTest, FieldsWithSpacesLineBreaksAndEscapesComeBackAsTheyWere)
{
    // Spaces, CR, LF, percent signs and a tab must all be escaped so that the record takes one
    // line.
    const Record odd{"id with space", "C:\\My Files\\100%\\", "line\nbreak\r% x.txt", "s\t1"};
    {
        ResumeRecords records;
        records.setFile(journal());
        records.record(odd);
    }
    const std::vector<Record> back = reread();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0], odd);
    // One newline for the header and one for the record proves the line breaks inside the fields
    // were escaped.
    EXPECT_EQ(readJournal().count('\n'), 2) << "one header and one record line";
}

// A host killed while appending leaves an unfinished last line; the rest stands.
TEST_F(ResumeRecordsTest, AnUnfinishedLastLineIsIgnored)
{
    {
        ResumeRecords records;
        records.setFile(journal());
        records.record({"100", "\\in\\", "a.txt", "s1"});
    }
    QByteArray bytes = readJournal();
    // The appended bytes have no final newline, like a write cut short.
    writeJournal(bytes + "+ 100 \\in\\ b.t");
    ResumeRecords records;
    records.setFile(journal());
    ASSERT_EQ(records.records().size(), 1u);
    EXPECT_EQ(records.records()[0].relative, "a.txt");
    // What comes next is not glued to the cut line.
    records.record({"100", "\\in\\", "c.txt", "s1"});
    // The earlier record plus the new one give 2 records, so the cut line was not joined to the
    // new one.
    EXPECT_EQ(reread().size(), 2u);
}

TEST_F(ResumeRecordsTest, ADamagedJournalReadsAsEmptyAndIsWrittenAnew)
{
    // Any one bad line makes the whole journal read as empty. The next record rewrites the file
    // from its header, dropping the damaged content.
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        {"another file's header", "paths 1\n+ 100 \\in\\ a.txt s1\n"},
        {"an unknown line", "ft-partials 1\n+ 100 \\in\\ a.txt s1\n? what\n"},
        {"too few fields", "ft-partials 1\n+ 100 \\in\\ a.txt\n"},
        {"a broken escape", "ft-partials 1\n+ 100 \\in\\ a%4.txt s1\n"},
        {"a control byte", QByteArray("ft-partials 1\n+ 100 \\in\\ a\x01.txt s1\n", 35)},
        {"an empty field", "ft-partials 1\n+ 100  a.txt s1\n"},
        {"no whole line at all", "ft-partials 1"},
        {"binary junk", QByteArray(300, '\xff') + "\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeJournal(c.bytes);
        ResumeRecords records;
        records.setFile(journal());
        EXPECT_TRUE(records.records().empty());
        EXPECT_FALSE(records.isRecorded("100", "\\in\\", "a.txt"));
        records.record({"100", "\\in\\", "b.txt", "s2"});
        EXPECT_EQ(readJournal(), QByteArray("ft-partials 1\n+ 100 \\in\\ b.txt s2\n"));
    }
}

TEST_F(ResumeRecordsTest, AJournalLargerThanTheBoundReadsAsEmpty)
{
    QByteArray bytes = "ft-partials 1\n";
    const QByteArray line = "+ 100 \\in\\ " + QByteArray(4000, 'x') + " s1\n";
    // Lines of about 4 KB are added until the file exceeds MaxFileBytes by at least one line.
    while (bytes.size() <= ResumeRecords::MaxFileBytes)
        bytes += line;
    writeJournal(bytes);
    EXPECT_TRUE(reread().empty());
}

TEST_F(ResumeRecordsTest, SizeStaysBounded)
{
    ResumeRecords records;
    records.setFile(journal());
    // Files recorded and forgotten over many transfers leave a short journal behind.
    for (int i = 0; i < 5000; ++i) {
        // 5000 records, each recorded and then forgotten, must not pile up: the journal stays
        // under 200 KiB and rereads as empty.
        const std::string session = "s" + std::to_string(i);
        records.record({"100", "\\in\\", "file" + std::to_string(i), session});
        records.forgetSession(session);
    }
    EXPECT_LT(readJournal().size(), 200 * 1024);
    EXPECT_TRUE(reread().empty());

    // Past the most records kept, the oldest go.
    for (size_t i = 0; i <= ResumeRecords::MaxRecords; ++i)
        records.record({"100", "\\in\\", "n" + std::to_string(i), "s"});
    EXPECT_EQ(records.records().size(), ResumeRecords::MaxRecords);
    EXPECT_FALSE(records.isRecorded("100", "\\in\\", "n0"));
    EXPECT_TRUE(records.isRecorded("100", "\\in\\", "n1"));
    records.forget("\\in\\", "n1");
    // Forgetting n1 leaves MaxRecords - 1, both on disk and after a reread.
    EXPECT_EQ(reread().size(), ResumeRecords::MaxRecords - 1);

    // A field past its bound is not recorded at all.
    records.record({"100", "\\in\\", std::string(ResumeRecords::MaxFieldBytes + 1, 'y'), "s"});
    // An oversized field makes record refuse the whole record, so the count stays the same.
    EXPECT_EQ(records.records().size(), ResumeRecords::MaxRecords - 1);
}

} // namespace
