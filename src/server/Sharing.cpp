/*
 * Gives out the current sharing server and turns rights bits into grant offers and display text.
 * With none set, a built-in default that refuses requests answers, so callers need no null check.
 */
#include "server/Sharing.h"

#include "database/model/AccessRights.h"
#include "database/model/Info2Item.h"

namespace nv {

namespace {
ISharingServer g_DefaultServer;
ISharingServer* g_Server = nullptr;
}  // namespace

ISharingServer& SharingServer() {
    return g_Server ? *g_Server : g_DefaultServer;
}

void SetSharingServer(ISharingServer* server) {
    g_Server = server;
}

uint32_t OfferedGrantRights(const TInfo2Item& entry) {
    uint32_t rights = arUse;
    if (entry.CanRead(false)) rights |= arRead;
    if (entry.CanModify()) rights |= arModify;
    if (entry.CanDelete()) rights |= arDelete;
    return rights;
}

QString RightsText(uint32_t rights) {
    // The order here fixes each letter's place: use with modify gives "X-M--".
    const struct {
        uint32_t Bit;
        char Letter;
    } marks[] = {{arUse, 'X'}, {arRead, 'R'}, {arModify, 'M'}, {arInsert, 'I'}, {arDelete, 'D'}};
    QString text;
    for (const auto& m : marks) text += (rights & m.Bit) ? QChar::fromLatin1(m.Letter) : QChar(u'-');
    return text;
}

}  // namespace nv
