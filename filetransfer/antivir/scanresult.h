// SPDX-License-Identifier: MIT
#pragma once

// What one scan of one file came to; both scanners answer with these.
enum class ScanResult : int {
    NotRun = 0,       // could not be run: tool missing or crashed, no scanner, no signatures
    Clean = 1,        // the file is still there and nothing was reported
    FileGone = 2,     // the file is gone after the scan (removed by the antivirus)
    Problem = 3,      // the scanner reported a problem and the file is still there
    VirusFound = 4,   // the scanner reported a virus and the file is still there
    Unexpected = 5,   // the scanner answered with an unexpected success code
};
