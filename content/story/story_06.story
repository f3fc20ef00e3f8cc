# Market: the cooking contest, and what Jin was before he was rich.
story 6

chapter 0
backdrop 12
narrator: They could hear Market a day before they could see it.
Wen left: Eight hundred stalls. I have been sold a hat, and I did not stop walking.
Dun right: There. On the pole.
Tao left: The bowl! Why has it got a ribbon on?
Shen right: Because it is first prize. Kindly do not breathe on it.
Tao: But it's my granny's!
Shen: Yun presented it to the Cooks' Guild, of which I am the head.
Wen: Might one look underneath? For scholarly purposes?
Shen: One might win. Three rounds, in knife work, in meatballs, and in whatever you like.
Tao: I've never cooked against anybody. Only for them.
Shen: How quaint. Name?
Jin left: Jin! And my forty head chefs, in order of height.
Tao right: Forty against one? Is that allowed?
Shen left: He has paid forty entrance fees. It is very much allowed.
Wen right: Ours is ten coins, which I have here in my... I had it here in my...
Dun left: Small boy. Went that way.
Wen: He said he was dusting me!
narrator hide: The hat had gone as well.

chapter 1
backdrop 12
narrator: They did not have to look far. The thief had stopped outside their kitchen, nose in the air.
Dun left: Got him.
Flea right: Leggo! I never! It fell in my hand! I've got nine sick mothers!
Wen left: Ten coins, if you please, and a hat.
Flea: Spent 'em. Ate the hat money. Your stock's about to catch, miss.
Tao left: Don't change the... Oh! So it is!
Flea: And that ginger's last year's. He's done you, the ginger man.
Tao: You can smell that from out here?
Flea: I sleep under the spice stall. You pick it up.
Tao: What did Wen have for breakfast?
Flea: Rice gruel and a worry. The big one had six buns and told you four.
Dun: Put him down now?
Tao right: What's your name?
Flea left: Flea. Are you getting the constable?
Tao: Worse. I'm getting you a flannel. You owe us ten coins of washing-up.
Flea: And dinner?
Tao: Dinner's not wages. Dinner's just dinner.
Flea: What's the catch?
Wen right: I have been looking for it since last autumn. Do let me know.
narrator hide: Under the dirt, he turned out to be about ten.

chapter 2
backdrop 12
narrator: Wen pawned his second-best brush, and they were in the first round.
Shen right: One cake of pressed tofu, cut into threads. Begin.
Jin left: Chefs! Formation!
narrator dim: Forty cleavers came down like hail. Tao had one, with a wobbly handle.
Tao right: They're so fast. Mine look like shoelaces.
Flea left: Don't look at them, miss. Never look at the other fellow's hands. That's how I work.
Tao: Who am I making it for, though? I can't do it for nobody.
Dun left: Judge has toothache.
Tao: Has she?
Flea: Clove oil. Left side. Three days.
Tao: Oh, the poor thing! Then it'll have to be soft, and not too hot.
narrator dim: She forgot the forty, and the threads fell from her knife like rain.
Shen left: Mr Jin's would pass through a needle. Indeed, he has supplied the needle.
Jin right: It is gold.
Shen: Full marks. And this is thicker, and simmered rather too long, and...
Tao: Try it on the right side.
Shen: ...It is the first thing I have eaten since Monday. Who told you?
Tao: Nobody. You looked as if you needed it.
Shen: That is not a category. Second place.
narrator hide: She took the bowl away with her, to examine it further.

chapter 3
backdrop 12
narrator: Flea took them shopping. It was like following a small, rude bloodhound.
Flea right: Not that pork, it was frightened. Not that, it's a goat.
Wen left: He has saved us nineteen coins. I keep checking that I still have them.
Flea: This crab's good. And that tea's got rain in it, the nice sort.
Tao left: Flea, did an old lady ever come by? Small, with a clanking bag?
Flea: Her! I had my hand in her pocket, and she put a bun in it.
Tao: That's Granny.
Flea: She took me round all the spices. Made me tell her what each one was like.
Wen: To test you?
Flea: S'what I thought. But she never said if I was right. Just listened, sort of hungry.
Tao: She knows every spice there is. Why would she need telling?
Flea: Dunno. She cried a bit at the cinnamon.
Dun left: Chilli?
Flea: No, cinnamon. I said it was like being let indoors.
Tao: The peach. The cheap tea. "Is it as sweet as it used to be?"
Wen right: You have a theory?
Tao: Only half of one. I don't like the half.
narrator hide: She bought some cinnamon, without knowing why.

chapter 4
backdrop 2
narrator: The second round was lion's heads, the meatballs as big as a fist.
Tao left: You mustn't mince it. You cut it small, and pat it till it agrees.
Flea right: Mine keeps falling apart.
Tao: You're grabbing. Toss it from hand to hand, as if it wasn't yours.
Flea: Oh, like a purse! Why didn't you say?
Dun left: Good hands.
Flea: Nobody's ever said that and not been shouting.
backdrop 12
Shen right: Mr Jin has made an actual lion. It is life size.
Jin left: It roars, if you pull the tail.
Shen: It is raw in the middle. Miss Tao, five are perfect, and one is the shape of a boot.
Flea left aside: That's done it. She'll say it was me. I would.
Tao right: That's my apprentice's. It's his first, and I think it's the best seasoned.
Shen left: So do I. First place. You and Mr Jin are level.
Flea right: What's an apprentice? Is it bad?
Wen left: It means that you will be shouted at by somebody who wants you back tomorrow.
Flea: Every tomorrow?
Tao left: Till we leave. Then we'll find you someone even fussier.
narrator hide: That night Wen found his hat on his pillow, only slightly chewed.

chapter 5
backdrop 14
narrator: On the eve of the final, a gilded curtain opened an inch.
Jin right: Psst. Urchin. How would you like a bed with legs?
Flea left: What've I got to do?
Jin: She keeps a little packet in her apron. She looks at it and sighs. It is the secret!
Flea: It's only...
Jin: Fifty coins. And shoes. Two, matching.
narrator dim: Flea had never had shoes. He thought about them all the way home.
backdrop 3
Flea: Miss? Say a person was offered shoes to pinch something off you.
Tao right: Are they good shoes?
Flea: Matching.
Tao: Then that person should take them, before winter. Here's the packet.
Flea: You can't just GIVE it me! It's not professional!
Tao: I'll look the other way, if it helps.
Wen left: We shall all look the other way. What an interesting wall.
Flea right: You lot have ruined crime.
Tao left: Tell him to smell it. And get them a size big.
narrator hide: He took it from her pocket anyway, for the look of the thing.

chapter 6
backdrop 14
narrator: Jin opened the packet alone, with tweezers.
Jin right aside: Cinnamon? Plain cinnamon? It smells just like... oh. Like the back step.
backdrop 2
narrator: Forty years ago, a thin boy was washing dishes at the Hearth Inn.
Yun left alone: Little Jin! Are you eating the crusts off those plates?
Yun: Stop it at once. Here. I burnt this one all over, it's no good to the guests.
narrator dim: She burnt one all over every night. He thought she was a careless cook.
Yun: Leaving? To get rich? What on earth for?
Yun: Well, come back when you're hungry. And wear a vest.
backdrop 14
narrator: He had meant to go back when he had one restaurant. Then, when he had ten.
Tao left: Flea said you'd been sitting here for three hours.
Jin: She never burnt anything else. Did she?
Tao: Not once in her life.
Jin: I bought her debts so that nobody else could. Then I heard myself being me.
Tao: Why didn't you just visit?
Jin: Forty restaurants, and not one dish as good as hers. How could I face her?
Tao: You could face her hungry. It's all she asked.
Jin: Go to bed. I intend to crush you in the morning.

chapter 7
backdrop 12
narrator: In the morning, Jin told his chefs what they would be making.
Jin right: Flatbread. Burnt all over.
narrator dim: The forty chefs conferred, and resigned in order of height.
Jin: Come back! I don't know how anything works! Which end of the oven is it?
Wen left: We need only stand here, and the bowl is ours.
Tao right: Yes.
Wen: We need only stand quite still, Tao.
Tao: I know.
Wen: You are walking.
Tao: Jin, that's soap. The flour's in the sack. Take your rings off.
Jin left: Why are you helping me?
Tao: I can't watch. Dun, light his fire. Flea, tell him when it's ready.
Dun left: Sleeves.
Jin right: Nobody has rolled up my sleeves since... It's sticky! I had forgotten that it's sticky!
Flea left: He's not bad, for a customer.
Wen right: We have eleven minutes left for our own dish.
Tao left: Plenty. Put the kettle on.

chapter 8
backdrop 12
narrator: The gong sounded. Eight hundred stalls fell silent, for the first time on record.
Shen right: The final round. Mr Jin, what is this object?
Jin left: A flatbread, madam. I made it myself.
Shen: It is entirely crust.
Jin: It is meant for a boy who likes the edges. I did not know how else to say it.
narrator dim: Madam Shen bit it, on the right side, and was quiet.
Shen: It is badly made, and I should like to write to my mother. Miss Tao?
Tao left: A cup of tea.
Shen: For the final of the Guild Contest.
Tao: You've tasted two hundred dishes today. I didn't think you'd want another.
Shen: It has cloves in it.
Tao: And there's a stool behind you. Dun's found a dentist, for after.
Dun right: Gentle one. Checked.
Shen left: Thirty years I have judged this contest. Nobody has ever noticed that I stand.
Wen right aside: Is that a category? Oh, let it be a category.
Shen: I shall give my verdict when I have finished this. It may be some time.
Flea right: She's took her shoes off.
narrator hide: The crowd waited. Somebody sold it peanuts.

chapter 9
backdrop 12
narrator: At sunset, the head of the Guild rose, much refreshed.
Shen right: Tea is not a dish. The winner is Mr Jin.
Tao left: Oh. Well done, Jin. Really.
Jin right: I won? With my own hands? The bowl is mine! The secret, at last!
backdrop goods 3
narrator: He snatched it from the pole, and turned it over.
backdrop 12
Jin: "A".
Wen left: The indefinite article.
Jin: I have come nine hundred miles, and been bitten by a goose, for "a"?
Tao: "Do not follow me without a". It's only a letter, Jin. It's only ever been a letter.
Jin: Then it is addressed to you. Take it, before I have it valued.
Tao: Come with us. Properly, I mean, not behind a tree.
Jin: I could not possibly. I may happen to be going the same way, at the same speed.
Shen left: Yun went north, by the Gate. And I am in want of a nose. Is that boy spoken for?
Flea right: Is she fussier than you, miss?
Tao: Much.
Flea: Is there a bed?
Shen: With legs.
Flea: Then I'll give her fan back. Bye, miss. You smell like dinner. That's a compliment.
Tao: I know it is.
Wen right: How odd. There are ten coins in my pocket, and my second-best brush.
narrator hide: They heard him go, all the way across the market. The shoes were a size big.
