// Compiles the descriptions of the records of friend_records.h here, once for the whole program.
#include "api/records/friend_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(FollowListReq);
LUMO_RECORD_TYPE(FollowerListReq);
LUMO_RECORD_TYPE(FollowListRes);
LUMO_RECORD_TYPE(FollowerListRes);
LUMO_RECORD_TYPE(PlayerSearchReq);
LUMO_RECORD_TYPE(PlayerSearchRes);
LUMO_RECORD_TYPE(FriendRequestReq);
LUMO_RECORD_TYPE(FriendRequestRes);
LUMO_RECORD_TYPE(FriendRemoveRes);
LUMO_RECORD_TYPE(FriendFavoriteReq);
LUMO_RECORD_TYPE(FriendFavoriteRes);

}  // namespace Lumo
