#pragma once

#include "engine/base/named_enum.hpp"

namespace lw {

/// Event names, parameter keys, fixed parameter values and ad placements. Each is sent as its NameOf.
LW_NAMED_ENUM(EventKeys, ad_type, placement, result, connection, rewarded, interstitial, video_ads_available,
              video_ads_started, video_ads_watch, rate_us, show_reason, rate_result, tutorial, action, step_name,
              rewarded_failed_to_load, error_code, error_message, adLoadFailureInfo, worker_clicked, line_number,
              upgraded, catwalk_number, new_level, building_type, start_porter_in_movement_state,
              start_porter_in_delay_movement_state, start_porter_in_idle_state, source, app_started, main_scene_loaded,
              claimed_offline, money, offline_time, elevator_clicked, spent_uranium, amount, unlocked_new_line,
              workers_popup_open, instant_cash_use, type, worker_details_popup_open, deliveryman_clicked, got_uranium,
              stage_build, stage_number, upgraded_tool, rate_us_viewed, received_egg, egg_type,
              egg_incubator_popup_open, egg_opening, cards_rarity, cards_quantity, started_tutorial, workers_upgrade,
              finished_tutorial, received_alien_gift, time_busters_use, x2_forever_use, shop, worker, warehouse, cost,
              aliens, minion_tap, time_booster_bought, instant_cash_bought, egg_bought, elevator_upgrade,
              conveyor_opened, conveyor_upgrade, shop_upgrade, hired_manager, welcome_back, get_egg,
              instant_profit_for_rewarded, special_offer_instant_cash, get_discount_upgrade, get_delivery_x10,
              get_uranium, get_boost_x2, get_boost, ufo, get_tool, world, earth, moon, event_ends_in,
              event_task_completed, task_name, claimed_event_reward, uranium, rare_eggs, epic_eggs, legendary_eggs,
              black_hole_eggs, popup_closed)

}  // namespace lw
