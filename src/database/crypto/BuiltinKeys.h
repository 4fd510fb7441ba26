// The built-in keys, each kept once, as named settings with fixed defaults.
// A deployment may replace a value (SetBuiltinKey) before any data is read;
// every program that exchanges such data must then use the same value.
#pragma once

#include <string>
#include <string_view>

#include "database/crypto/Cipher.h"

namespace nv {

// "StringKey": the 16-byte key of protected texts (also the transport key of
// texts passed between the programs).
const TKey128& BuiltinStringKey();
// "DatabaseKey": the 32-byte key of databases whose password is empty.
const TKey256& BuiltinDatabaseKey();
// "SettingsKey": the 32-byte key of the settings containers (settings file,
// policy, offline journal); callers copy it into a local key they clear.
const TKey256& BuiltinSettingsKey();
// "LegacyKey": the inner 32-byte key of the older binary database files;
// callers copy it into a local key they clear.
const TKey256& BuiltinLegacyKey();

// "TransportKey": the 32-byte key of the enterprise-server frames until the
// key agreement of a connection has replaced it; the server shares it.
const TKey256& BuiltinTransportKey();
// "UpdateKey": the 32-byte Ed25519 public key that signs the update
// information and the setups the updater downloads.
const TKey256& BuiltinUpdateKey();
// Replaces a named key; returns false for an unknown name or a wrong length.
bool SetBuiltinKey(std::string_view name, std::string_view bytes);

}  // namespace nv
