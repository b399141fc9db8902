// The play-tree editor's commands, reached without its dialog: a line started
// for a tree without a card, children with the seats the play gives them,
// node types, West's hand and the pitch lists from the table, and a branch
// deleted.
#include <gtest/gtest.h>

#include "deals/opener.h"
#include "deals/play_editors.h"
#include "deals/take_back.h"
#include "play_fixture.h"
#include "script/stepping.h"
#include "shell/languages.h"

TEST(TreeEditor, CommandsBuildAndPruneTheTree) {
  clear_fixture();
  set_hands("A32.AK2.AK32.432", "KQJT9.QJT.QJ.T95", "654.543.654.AKQJ", "87.9876.T987.876");
  pass_count = 0;
  tree_editor_command(tree_start_line);
  ASSERT_NE(play_tree_root, nullptr);
  EXPECT_EQ(play_tree_root->seat, 2);
  EXPECT_EQ(tricks_needed, 13);
  EXPECT_EQ(trump, 0);
  play_tree_root->suit = 1;
  play_tree_root->rank = 13;

  tree_editor_command(tree_add_child);  // North
  tree_editor_command(tree_add_child);  // East
  EXPECT_EQ(tree_editor_node->seat, 4);
  EXPECT_EQ(tree_editor_node->depth, 3);
  tree_editor_command(tree_type_free);
  EXPECT_EQ(tree_editor_node->node_type, node_free);
  tree_editor_command(tree_pitch_lists);
  tree_editor_command(tree_done);
  EXPECT_EQ(tree_editor_node->pitch_west[1], card("S9"));
  EXPECT_EQ(tree_editor_node->pitch_east[1], card("S7"));
  EXPECT_EQ(play_tree_node_count(play_tree_root), 3);

  tree_editor_command(tree_to_parent);
  tree_editor_command(tree_add_child);  // a second East card below North
  EXPECT_EQ(tree_editor_node->child_index, 1);
  tree_editor_command(tree_to_parent);
  tree_editor_command(tree_to_child);
  tree_editor_command(tree_delete_branch);
  EXPECT_EQ(play_tree_node_count(play_tree_root), 3);
  EXPECT_EQ(tree_editor_node->last_child, 0);
  EXPECT_EQ(tree_editor_node->children[0]->child_index, 0);
  clear_fixture();
  EXPECT_EQ(tree_editor_node, nullptr);
}

// The editor's node goes with the tree wherever the program frees it: a new
// file, restart's pruning, take-back of a grown node. The next command then
// works on the tree that is there, not through the freed node.
TEST(TreeEditor, ForgetsItsNodeWhenTheTreeIsFreed) {
  language_id = 3;
  struct Case {
    const char* name;
    void (*free_it)();
  };
  const Case cases[] = {
      {"open_file", [] { open_file("hands\\NONE\\MISSING.S01"); }},
      {"restart", [] { restart_deal(); }},
      {"take-back", [] { undo_card(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    load_deal_a();
    begin_declarer_play();  // W SK
    ASSERT_TRUE(student_plays("S4"));  // E S8 follows
    ASSERT_TRUE(student_plays("S2"));  // W SQ, the script's Free end
    ASSERT_TRUE(student_plays("S5"));  // E's card grows the tree
    ASSERT_NE(current_node, nullptr);
    ASSERT_EQ(current_node->grown, 1);
    tree_editor_node = current_node;

    c.free_it();
    EXPECT_EQ(tree_editor_node, nullptr);
    if (!play_tree_root) add_node(nullptr, 2, "SK", node_bound);  // the next file's tree
    tree_editor_command(tree_type_dead);
    EXPECT_EQ(play_tree_root->node_type, node_dead);
    clear_fixture();
  }
}
