#pragma once
// What the programs write outside the library's own stores (the operation log, the saved live
// layout, maps, snapshots, recordings and the folders they go into, also in a capture or record
// folder the user picked) is the user's alone: the process makes files 0600 and folders 0700,
// whatever umask it was started with. Called first thing in main().

void restrictNewFileModes();
