#pragma once

// The settings file holds hosts, user names and pinned fingerprints: only
// its owner may read it. QSettings writes through a temporary file that takes
// over the permissions of the file it replaces, so making the file private
// once, before the first write, keeps it private.
class PrivateSettingsFile
{
public:
    PrivateSettingsFile() = delete;

    // Creates the file of the default QSettings (and its folder) when it is
    // missing, and sets its mode to 0600. Failures are left to QSettings,
    // which reports its own.
    static void restrictToOwner();
};
