#pragma once
// The way into the centre's profile: its password and its database.
namespace tj::app {

// Asks for the centre's password in a masked input box; true when it is right. While none is
// set, asks for a new one twice and stores it when both are alike.
bool SjekkSentralpassord();
// The password right and the centre's database open. A database that fails to open shows the
// standard message; false then too.
bool KanVelgeSentralen();

}  // namespace tj::app
