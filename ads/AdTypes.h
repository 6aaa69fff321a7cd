#pragma once
// The advert types shared by the manager and the network handlers.
#include <functional>
#include <string>

namespace ZedovIrod {

enum class ConsentType { Unknown = 0, Personalized = 1, NonPersonalized = 2 };
enum class UserLocation { Unknown = 0, InEEA = 1, NotInEEA = 2 };

using AdEvent = std::function<void()>;
using RewardAdGrantedEvent = std::function<void(const std::string& rewardId, double rewardAmount)>;

const char* ConsentTypeName(ConsentType type);
const char* UserLocationName(UserLocation location);

}  // namespace ZedovIrod
