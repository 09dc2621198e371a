#pragma once

namespace ironwake {

// Keeps the data folder for this run of the game, as `Global<DataFolderClaim>()`: two games in one folder would
// overwrite each other's progress. The system lifts the claim however the process ends.
class DataFolderClaim {
public:
    // Throws a message for the player when another game has the folder, or when nothing could be saved in it.
    DataFolderClaim();
    DataFolderClaim(const DataFolderClaim&) = delete;
    ~DataFolderClaim();

private:
    int _folder = -1;
};

}  // namespace ironwake
