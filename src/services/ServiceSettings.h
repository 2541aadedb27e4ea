#pragma once
// Keys and addresses of the outside services: settings of the build.
namespace services::settings {
inline constexpr const char* kRewardedAdUnit = QUILLORY_ADS_REWARDED_UNIT;
inline constexpr const char* kAnalyticsGameKey = QUILLORY_ANALYTICS_GAME_KEY;
inline constexpr const char* kAnalyticsSecretKey = QUILLORY_ANALYTICS_SECRET_KEY;
inline constexpr const char* kSocialAppId = QUILLORY_SOCIAL_APP_ID;
inline constexpr const char* kSocialClientToken = QUILLORY_SOCIAL_CLIENT_TOKEN;
inline constexpr const char* kShareLink = QUILLORY_SHARE_LINK;
}  // namespace services::settings
