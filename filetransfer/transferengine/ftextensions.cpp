// SPDX-License-Identifier: MIT
#include "ftextensions.h"

#include "filedigest.h"
#include "ftpacket.h"

#include <cstring>

bool FTExtensions::takeAnnouncement(FTPacket &packet)
{
    if (announced || offered == 0)
        return false;
    announced = true;
    packet.reset();
    packet.type = FTPacket::Announcement;
    packet.fileID = FTPacket::AllFiles;
    packet.position = offered;
    packet.data = FileDigest::AlgorithmName;
    packet.dataLength = static_cast<uint32_t>(std::strlen(FileDigest::AlgorithmName));
    return true;
}

bool FTExtensions::note(const FTPacket &packet)
{
    if (packet.type != FTPacket::Announcement) {
        // Only a plain packet tells that the partner never announces: offers come before
        // the announcement.
        if (packet.type != FTPacket::FileDigest && packet.type != FTPacket::PartialOffer)
            partnerKnown = true;
        return false;
    }
    // Only the first counts: features never change during a transfer.
    if (!partnerAnnounced) {
        partnerAnnounced = true;
        partnerKnown = true;
        // Every feature relies on the digest: a partner naming another algorithm gets none.
        const size_t nameLength = std::strlen(FileDigest::AlgorithmName);
        const bool sameDigest = packet.data && packet.dataLength == nameLength
                                && std::memcmp(packet.data, FileDigest::AlgorithmName, nameLength) == 0;
        partnerFeatures = sameDigest ? packet.position : 0;
    }
    return true;
}
